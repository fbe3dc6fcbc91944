/* surface inside a comment
surface old() {} */
#define K 1
  surface wood(float Kd = 1; float Kd2 = 2;)
{
  /* { */ Ci = Kd * 2Kd + Kd2 + Kda;
}
